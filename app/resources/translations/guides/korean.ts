<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="zh_CN">
<context>
    <name>InfomationConfirmWgt</name>
    <message>
        <source>InfomationConfirmWgt</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>检测到新版本，是否立即升级？</source>
        <translation>새 버전이 있습니다.
지금 업데이트하시겠습니까?</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>InfomationWgt</name>
    <message>
        <source>Torvex Senzo 已在运行，请勿重复启动。</source>
        <translation>Torvex Senzo가 이미 실행 중입니다. 다시 시작할 필요가 없습니다.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>InfomationWgt</source>
        <translation>메시지</translation>
    </message>
    <message>
        <source>Your settings cannot be saved, so changes are lost when the program closes. Settings file: %1</source>
        <translation>설정을 저장할 수 없습니다. 프로그램을 닫으면 변경 사항이 사라집니다.
파일: %1</translation>
    </message>
    <message>
        <source>The log-on entry cannot be saved, so starting when you log in cannot be changed. Entry file: %1</source>
        <translation>로그인 시작 항목을 저장할 수 없어 ‘로그인 시 자동 실행’을 바꿀 수 없습니다.
파일: %1</translation>
    </message>
    <message>
        <source>Today&apos;s statistics cannot be saved, so they are lost when the program closes. Record file: %1</source>
        <translation>오늘의 통계를 저장할 수 없습니다. 프로그램을 닫으면 사라집니다.
파일: %1</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>원인: %1</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>디스크가 가득 찼습니다</translation>
    </message>
    <message>
        <source>your disk quota is used up</source>
        <translation>디스크 할당량을 모두 사용했습니다</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>디스크가 읽기 전용입니다</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>권한이 없습니다</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%2: %1</translation>
    </message>
</context>
<context>
    <name>SwivoxModeWgt</name>
    <message>
        <source>笔记本模式：支持</source>
        <translation>노트북 모드: 지원</translation>
    </message>
    <message>
        <source>帐篷模式：不支持</source>
        <translation>텐트 모드: 미지원</translation>
    </message>
    <message>
        <source>站立模式：支持</source>
        <translation>스탠드 모드: 지원</translation>
    </message>
    <message>
        <source>平板模式：不支持</source>
        <translation>태블릿 모드: 미지원</translation>
    </message>
    <message>
        <source>当前电脑模式不支持坐姿监测，请切换到&lt;font color="#0091ad"&gt;笔记本模式&lt;/font&gt;或&lt;font color="#0091ad"&gt;站立模式&lt;/font&gt;继续使用</source>
        <translation>현재 모드에서는 자세를 확인할 수 없습니다. &lt;font color="#0091ad"&gt;노트북 모드&lt;/font&gt;나 &lt;font color="#0091ad"&gt;스탠드 모드&lt;/font&gt;로 바꿔 주세요.</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>SwivoxModeWgt</source>
        <translation>기기 모드</translation>
    </message>
</context>
<context>
    <name>NewGuideWgt</name>
    <message>
        <source>健康距离</source>
        <translation>화면 거리</translation>
    </message>
    <message>
        <source>良好</source>
        <translation>양호</translation>
    </message>
    <message>
        <source>疲劳程度</source>
        <translation>피로도</translation>
    </message>
    <message>
        <source>清醒</source>
        <translation>양호</translation>
    </message>
    <message>
        <source>健康坐姿</source>
        <translation>자세</translation>
    </message>
    <message>
        <source>优秀</source>
        <translation>우수</translation>
    </message>
    <message>
        <source>注意力</source>
        <translation>집중력</translation>
    </message>
    <message>
        <source>电脑累计使用时长</source>
        <translation>PC 사용 시간</translation>
    </message>
    <message>
        <source>实时状态</source>
        <translation>실시간 상태</translation>
    </message>
    <message>
        <source>数据统计</source>
        <translation>통계</translation>
    </message>
    <message>
        <source>提醒偏好</source>
        <translation>알림 설정</translation>
    </message>
    <message>
        <source>查看数据报告</source>
        <translation>데이터 보고서 보기</translation>
    </message>
    <message>
        <source>开启更多个性化设置</source>
        <translation>나에게 맞게 설정하기</translation>
    </message>
    <message>
        <source>开启实时坐姿引导</source>
        <translation>자세 가이드 열기</translation>
    </message>
    <message>
        <source>点击卡片查看分析详情</source>
        <translation>카드를 눌러 자세히 보기</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>min</source>
        <comment>short</comment>
        <translation>분</translation>
    </message>
    <message>
        <source>min</source>
        <comment>long</comment>
        <translation>분</translation>
    </message>
    <message>
        <source>hr</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;You perform &lt;/font&gt;&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;well.&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; Keep it up.&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;상태가 &lt;/font&gt;&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;좋습니다.&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; 계속 유지하세요.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>NewGuideWgt</source>
        <translation>기능 둘러보기</translation>
    </message>
</context>
<context>
    <name>FirstGuideAdult</name>
    <message>
        <source>最小化</source>
        <translation>최소화</translation>
    </message>
    <message>
        <source>坐姿引导</source>
        <translation>자세 가이드</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>未检测到人</source>
        <translation>사람이 감지되지 않음</translation>
    </message>
    <message>
        <source>屏幕距离</source>
        <translation>화면 거리</translation>
    </message>
    <message>
        <source>太近了</source>
        <translation>너무 가까움</translation>
    </message>
    <message>
        <source>开启此功能，保护您的视力</source>
        <translation>이 기능을 켜서 시력을 보호하세요</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>坐姿</source>
        <translation>자세</translation>
    </message>
    <message>
        <source>开启此功能，保护您的脊椎</source>
        <translation>이 기능을 켜서 척추를 보호하세요</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>摄像头已开启</source>
        <translation>카메라가 켜졌습니다</translation>
    </message>
    <message>
        <source>FirstGuideAdult</source>
        <translation>자세 가이드</translation>
    </message>
</context>
<context>
    <name>FirstGuideStudent</name>
    <message>
        <source>坐姿引导</source>
        <translation>자세 가이드</translation>
    </message>
    <message>
        <source>调整坐姿，让金币落入碗中</source>
        <translation>바른 자세로 동전을 받아 보세요</translation>
    </message>
    <message>
        <source>收集 5 枚金币即可获得奖励</source>
        <translation>동전 5개를 모으면 보상을 받아요</translation>
    </message>
    <message>
        <source>开始游戏</source>
        <translation>게임 시작</translation>
    </message>
    <message>
        <source>跳过</source>
        <translation>건너뛰기</translation>
    </message>
    <message>
        <source>FirstGuideStudent</source>
        <translation>자세 가이드</translation>
    </message>
</context>
<context>
    <name>AdultPostureGuide</name>
    <message>
        <source>最小化</source>
        <translation>최소화</translation>
    </message>
    <message>
        <source>坐姿引导</source>
        <translation>자세 가이드</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>屏幕距离</source>
        <translation>화면 거리</translation>
    </message>
    <message>
        <source>太近了</source>
        <translation>너무 가까움</translation>
    </message>
    <message>
        <source>开启此功能，保护您的视力</source>
        <translation>이 기능을 켜서 시력을 보호하세요</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>坐姿</source>
        <translation>자세</translation>
    </message>
    <message>
        <source>开启此功能，保护您的脊椎</source>
        <translation>이 기능을 켜서 척추를 보호하세요</translation>
    </message>
    <message>
        <source>儿童坐姿游戏</source>
        <translation>어린이 자세 게임</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>摄像头已开启</source>
        <translation>카메라가 켜졌습니다</translation>
    </message>
    <message>
        <source>The camera is turning on, please wait.</source>
        <translation>카메라를 켜는 중입니다. 잠시 기다려 주세요.</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;Current &lt;/font&gt;&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-DB1-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;posture is good.&lt;/font&gt;&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt; Keep it up.&lt;/font&gt;</source>
        <translation>&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;현재 &lt;/font&gt;&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-DB1-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;자세가 좋습니다.&lt;/font&gt;&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt; 계속 유지하세요.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;Keep &lt;/font&gt;&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-DB1-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;at least %1cm &lt;/font&gt;&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;for healthy eyes~&lt;/font&gt;</source>
        <translation>&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;눈 건강을 위해 &lt;/font&gt;&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-DB1-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;%1cm 이상 &lt;/font&gt;&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;떨어져 앉으세요~&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = &apos;font-size:26px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(116,116,116);line-height:32px;&apos;&gt;Right Sitting Posture&lt;/font&gt;</source>
        <translation>&lt;font style = &apos;font-size:26px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(116,116,116);line-height:32px;&apos;&gt;바른 자세&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = &apos;font-size:26px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(116,116,116);line-height:32px;&apos;&gt;Body tilted&lt;/font&gt;</source>
        <translation>&lt;font style = &apos;font-size:26px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(116,116,116);line-height:32px;&apos;&gt;앞으로 숙임&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;Avoid &lt;/font&gt;&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-DB1-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;leaning forwardand &lt;/font&gt;&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;take care of your health~&lt;/font&gt;</source>
        <translation>&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;건강을 위해 &lt;/font&gt;&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-DB1-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;앞으로 숙이지 &lt;/font&gt;&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;마세요~&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = &apos;font-size:26px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(116,116,116);line-height:32px;&apos;&gt;Tilted head&lt;/font&gt;</source>
        <translation>&lt;font style = &apos;font-size:26px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(116,116,116);line-height:32px;&apos;&gt;고개 기울어짐&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;Avoid &lt;/font&gt;&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-DB1-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;tilting your head &lt;/font&gt;&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;to keep your neck healthy~&lt;/font&gt;</source>
        <translation>&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;목 건강을 위해 &lt;/font&gt;&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-DB1-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;고개를 기울이지 &lt;/font&gt;&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;마세요~&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = &apos;font-size:26px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(116,116,116);line-height:32px;&apos;&gt;Tilted body&lt;/font&gt;</source>
        <translation>&lt;font style = &apos;font-size:26px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(116,116,116);line-height:32px;&apos;&gt;몸 기울어짐&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;Avoid &lt;/font&gt;&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-DB1-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;tilting your body to &lt;/font&gt;&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;keep your spine healthy~&lt;/font&gt;</source>
        <translation>&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;척추 건강을 위해 &lt;/font&gt;&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-DB1-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;몸을 기울이지 &lt;/font&gt;&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;마세요~&lt;/font&gt;</translation>
    </message>
    <message>
        <source>No face detected</source>
        <translation>얼굴이 감지되지 않았습니다</translation>
    </message>
    <message>
        <source>AdultPostureGuide</source>
        <translation>자세 가이드</translation>
    </message>
    <message>
        <source>%1cm</source>
        <translation>%1cm</translation>
    </message>
</context>
<context>
    <name>StudentGuideStart</name>
    <message>
        <source>坐姿引导</source>
        <translation>자세 가이드</translation>
    </message>
    <message>
        <source>收集 3 枚金币即可获得奖励</source>
        <translation>동전 3개를 모으면 보상을 받아요</translation>
    </message>
    <message>
        <source>跳过</source>
        <translation>건너뛰기</translation>
    </message>
    <message>
        <source>调整坐姿，让金币落入碗中</source>
        <translation>바른 자세로 동전을 받아 보세요</translation>
    </message>
    <message>
        <source>开始游戏</source>
        <translation>게임 시작</translation>
    </message>
    <message>
        <source>摄像头正在开启…</source>
        <translation>카메라 켜는 중…</translation>
    </message>
    <message>
        <source>StudentGuideStart</source>
        <translation>자세 가이드</translation>
    </message>
</context>
<context>
    <name>StudentGuideTimer</name>
    <message>
        <source>坐姿引导</source>
        <translation>자세 가이드</translation>
    </message>
    <message>
        <source>跳过</source>
        <translation>건너뛰기</translation>
    </message>
    <message>
        <source>StudentGuideTimer</source>
        <translation>자세 가이드</translation>
    </message>
</context>
<context>
    <name>StudentPostureGuide</name>
    <message>
        <source>坐直身体，不要前倾</source>
        <translation>허리를 펴고 앞으로 숙이지 마세요</translation>
    </message>
    <message>
        <source>屏幕距离保持 50 厘米以上</source>
        <translation>화면과 50cm 이상 떨어지기</translation>
    </message>
    <message>
        <source>坐姿引导</source>
        <translation>자세 가이드</translation>
    </message>
    <message>
        <source>恭喜你</source>
        <translation>축하해요!</translation>
    </message>
    <message>
        <source>你赢得了这些桌面摆件</source>
        <translation>책상 장식을 받았어요</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>摄像头已开启</source>
        <translation>카메라가 켜졌습니다</translation>
    </message>
    <message>
        <source>跳过</source>
        <translation>건너뛰기</translation>
    </message>
    <message>
        <source>太棒了，继续保持！</source>
        <translation>잘했어요, 계속 유지해요!</translation>
    </message>
    <message>
        <source>&lt;font style = &apos;font-size:20px;color:#747474;font-family:Gotham-Medium;&apos;&gt;%1 &lt;/font&gt;</source>
        <translation>&lt;font style = &apos;font-size:20px;color:#747474;font-family:Gotham-Medium;&apos;&gt;%1 &lt;/font&gt;</translation>
    </message>
    <message>
        <source>No face detected</source>
        <translation>얼굴이 감지되지 않았습니다</translation>
    </message>
    <message>
        <source>No coin received! Don&apos;t tilt your head.</source>
        <translation>동전을 못 받았어요! 고개를 기울이지 마세요.</translation>
    </message>
    <message>
        <source>Awesome! Maintain the good posture.</source>
        <translation>멋져요! 좋은 자세를 유지하세요.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>아쉬워요</translation>
    </message>
    <message>
        <source>Adjust your sitting posture again </source>
        <translation>자세를 바로 하고 다시 해요</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>다시 하기</translation>
    </message>
    <message>
        <source>StudentPostureGuide</source>
        <translation>자세 가이드</translation>
    </message>
</context>
</TS>
