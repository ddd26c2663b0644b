<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="zh_CN">
<context>
    <name>AttentionRealTimeMonitor</name>
    <message>
        <source>AttentionRealTimeMonitor</source>
        <translation>집중력 분석</translation>
    </message>
    <message>
        <source>&lt;span style="font-size:14px;"&gt;最小化&lt;/span&gt;</source>
        <translation>&lt;span style="font-size:14px;"&gt;최소화&lt;/span&gt;</translation>
    </message>
    <message>
        <source>注意力分析</source>
        <translation>집중력 분석</translation>
    </message>
    <message>
        <source>注视屏幕</source>
        <translation>화면 주시</translation>
    </message>
    <message>
        <source>状态记录：</source>
        <translation>상태 기록</translation>
    </message>
    <message>
        <source>以上信息仅供参考并非医疗建议，请始终咨询医生或者其他合格专业人士</source>
        <translation>참고용 정보이며 의학적 조언이 아닙니다. 항상 의사나 다른 자격을 갖춘 전문가와 상담하세요.</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>우수</translation>
    </message>
    <message>
        <source>Very focused on your task! Keep it up.</source>
        <translation>아주 잘 집중하고 있습니다! 계속 유지하세요.</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>양호</translation>
    </message>
    <message>
        <source>Keep your focus on your task. Keep it up.</source>
        <translation>하던 일에 계속 집중하세요. 잘하고 있습니다.</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>미흡</translation>
    </message>
    <message>
        <source>Please concentrate on your task and stay focused.</source>
        <translation>하던 일에 집중하고 주의를 유지하세요.</translation>
    </message>
</context>
<context>
    <name>DataStatisticsWgt</name>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>DataStatisticsWgt</source>
        <translation>통계</translation>
    </message>
</context>
<context>
    <name>DayReport</name>
    <message>
        <source>今日健康报告</source>
        <translation>오늘의 건강 보고서</translation>
    </message>
    <message>
        <source>今天整体状态良好。</source>
        <translation>전체 상태: 양호.</translation>
    </message>
    <message>
        <source>电脑使用时长</source>
        <translation>PC 사용 시간</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>健康距离</source>
        <translation>화면 거리</translation>
    </message>
    <message>
        <source>健康坐姿</source>
        <translation>자세</translation>
    </message>
    <message>
        <source>疲劳程度</source>
        <translation>피로도</translation>
    </message>
    <message>
        <source>注意力</source>
        <translation>집중력</translation>
    </message>
    <message>
        <source>优秀</source>
        <translation>우수</translation>
    </message>
    <message>
        <source>良好</source>
        <translation>양호</translation>
    </message>
    <message>
        <source>以上信息仅供参考，并非医疗建议，请始终咨询医生或其他合格专业人士</source>
        <translation>참고용 정보이며 의학적 조언이 아닙니다. 항상 의사나 다른 자격을 갖춘 전문가와 상담하세요.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>어제</translation>
    </message>
    <message>
        <source>Today&apos;s Health Report</source>
        <translation>오늘의 건강 보고서</translation>
    </message>
    <message>
        <source>the day before yesterday</source>
        <translation>그저께</translation>
    </message>
    <message>
        <source>Yesterday&apos;s health report</source>
        <translation>어제의 건강 보고서</translation>
    </message>
    <message>
        <source>min</source>
        <comment>long</comment>
        <translation>분</translation>
    </message>
    <message>
        <source>min</source>
        <comment>short</comment>
        <translation>분</translation>
    </message>
    <message>
        <source>hr</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Excellent</source>
        <comment>distance</comment>
        <translation>우수</translation>
    </message>
    <message>
        <source>Very good viewing distance from the screen. </source>
        <translation>화면 거리가 매우 적절했습니다. </translation>
    </message>
    <message>
        <source>Good</source>
        <comment>distance</comment>
        <translation>양호</translation>
    </message>
    <message>
        <source>Fairly adequate viewing distance from the screen. </source>
        <translation>화면 거리가 대체로 적절했습니다. </translation>
    </message>
    <message>
        <source>Poor</source>
        <comment>distance</comment>
        <translation>미흡</translation>
    </message>
    <message>
        <source>Please do not sit too close to the screen. </source>
        <translation>화면에 너무 가까이 앉았습니다. </translation>
    </message>
    <message>
        <source>Excellent</source>
        <comment>posture</comment>
        <translation>우수</translation>
    </message>
    <message>
        <source>You have maintained an excellent sitting posture. </source>
        <translation>아주 바른 자세를 유지했습니다. </translation>
    </message>
    <message>
        <source>Good</source>
        <comment>posture</comment>
        <translation>양호</translation>
    </message>
    <message>
        <source>You have maintained a good sitting posture most of the time. </source>
        <translation>대부분의 시간 동안 바른 자세를 유지했습니다. </translation>
    </message>
    <message>
        <source>Poor</source>
        <comment>posture</comment>
        <translation>미흡</translation>
    </message>
    <message>
        <source>Your sitting posture is poor. You often sit %1. </source>
        <translation>자세가 좋지 않았습니다. 자주 %1 앉았습니다. </translation>
    </message>
    <message>
        <source>lean forward</source>
        <translation>몸을 앞으로 숙인 채</translation>
    </message>
    <message>
        <source>slouch your shoulders</source>
        <translation>어깨를 기울인 채</translation>
    </message>
    <message>
        <source>slanted</source>
        <translation>고개를 기울인 채</translation>
    </message>
    <message>
        <source>You are %1 tired during %2:00-%3:00. </source>
        <translation>%2:00-%3:00에 피로도가 ‘%1’ 단계였습니다. </translation>
    </message>
    <message>
        <source>Moderate fatigue</source>
        <translation>피곤</translation>
    </message>
    <message>
        <source>Excessive fatigue</source>
        <translation>매우 피곤</translation>
    </message>
    <message>
        <source>Good</source>
        <comment>fatigue</comment>
        <translation>양호</translation>
    </message>
    <message>
        <source>Energetic all the time. </source>
        <translation>하루 종일 활기찼습니다. </translation>
    </message>
    <message>
        <source>Fair</source>
        <comment>fatigue</comment>
        <translation>약간 피곤</translation>
    </message>
    <message>
        <source>Energetic most of the time. </source>
        <translation>대부분의 시간 동안 활기찼습니다. </translation>
    </message>
    <message>
        <source>Poor</source>
        <comment>fatigue</comment>
        <translation>피곤</translation>
    </message>
    <message>
        <source>Exhausted</source>
        <comment>fatigue</comment>
        <translation>매우 피곤</translation>
    </message>
    <message>
        <source>Excellent</source>
        <comment>attention</comment>
        <translation>우수</translation>
    </message>
    <message>
        <source>Very focused and attentive. </source>
        <translation>매우 집중했습니다. </translation>
    </message>
    <message>
        <source>Good</source>
        <comment>attention</comment>
        <translation>양호</translation>
    </message>
    <message>
        <source>Distracted sometimes. </source>
        <translation>가끔 집중이 흐트러졌습니다. </translation>
    </message>
    <message>
        <source>Poor</source>
        <comment>attention</comment>
        <translation>미흡</translation>
    </message>
    <message>
        <source>Distracted frequently. </source>
        <translation>자주 집중이 흐트러졌습니다. </translation>
    </message>
    <message>
        <source>%1 hour</source>
        <translation>%1시간</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1시간</translation>
    </message>
    <message>
        <source>%1 minute</source>
        <translation>%1분</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1분</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>데이터 없음</translation>
    </message>
    <message>
        <source>poor</source>
        <comment>all state</comment>
        <translation>미흡</translation>
    </message>
    <message>
        <source>good</source>
        <comment>all state</comment>
        <translation>양호</translation>
    </message>
    <message>
        <source>excellent</source>
        <comment>all state</comment>
        <translation>우수</translation>
    </message>
    <message>
        <source>Acceptable PC usage time</source>
        <translation>PC 사용 시간이 적절했습니다.</translation>
    </message>
    <message>
        <source>Your computer usage time is %1 more than the recommended 8 hours. </source>
        <translation>PC 사용 시간이 권장 8시간을 %1 넘었습니다. </translation>
    </message>
    <message>
        <source>You spent %1 more than %2.Your computer usage time is %3 more than the recommended 8 hours. </source>
        <translation>PC 사용 시간이 %2보다 %1 길었고, 권장 8시간을 %3 넘었습니다. </translation>
    </message>
    <message>
        <source>You spent %1 less than %2.Your computer usage time is %3 more than the recommended 8 hours. </source>
        <translation>PC 사용 시간이 %2보다 %1 짧았지만, 권장 8시간을 %3 넘었습니다. </translation>
    </message>
    <message>
        <source>%2Overall is %1. %3</source>
        <translation>%2전체 상태: %1. %3</translation>
    </message>
    <message>
        <source>Note: </source>
        <translation>주의: </translation>
    </message>
    <message>
        <source>You are %1 tired. </source>
        <translation>피로도가 ‘%1’ 단계였습니다. </translation>
    </message>
    <message>
        <source>DayReport</source>
        <translation>건강 보고서</translation>
    </message>
</context>
<context>
    <name>DistanceDetailWgt</name>
    <message>
        <source>DistanceDetailWgt</source>
        <translation>거리 분석</translation>
    </message>
    <message>
        <source>&lt;span style="font-size:14px;"&gt;最小化&lt;/span&gt;</source>
        <translation>&lt;span style="font-size:14px;"&gt;최소화&lt;/span&gt;</translation>
    </message>
    <message>
        <source>距离分析</source>
        <translation>거리 분석</translation>
    </message>
    <message>
        <source>优秀</source>
        <translation>우수</translation>
    </message>
    <message>
        <source>非常棒，保持良好的用眼距离！</source>
        <translation>아주 좋습니다! 알맞은 화면 거리를 유지하세요!</translation>
    </message>
    <message>
        <source>距屏幕一臂远</source>
        <translation>화면에서 팔 길이만큼</translation>
    </message>
    <message>
        <source>脖子垂直于地面</source>
        <translation>목을 곧게</translation>
    </message>
    <message>
        <source>腰部贴紧椅背</source>
        <translation>허리를 등받이에 붙이기</translation>
    </message>
    <message>
        <source>状态记录</source>
        <translation>상태 기록</translation>
    </message>
    <message>
        <source>以上信息仅供参考，并非医疗建议，请始终咨询医生或其他合格专业人士</source>
        <translation>참고용 정보이며 의학적 조언이 아닙니다. 항상 의사나 다른 자격을 갖춘 전문가와 상담하세요.</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>우수</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>양호</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>미흡</translation>
    </message>
    <message>
        <source>Great viewing distance! Keep it up.</source>
        <translation>화면 거리가 아주 좋습니다! 계속 유지하세요.</translation>
    </message>
    <message>
        <source>Adequate viewing distance. Keep it up.</source>
        <translation>화면 거리가 적당합니다. 계속 유지하세요.</translation>
    </message>
    <message>
        <source>You are too close. Please move farther from the screen.</source>
        <translation>화면에 너무 가깝습니다. 조금 더 떨어져 앉으세요.</translation>
    </message>
</context>
<context>
    <name>FatigueRealTimeMonitor</name>
    <message>
        <source>FatigueRealTimeMonitor</source>
        <translation>피로도 분석</translation>
    </message>
    <message>
        <source>&lt;span style="font-size:14px;"&gt;最小化&lt;/span&gt;</source>
        <translation>&lt;span style="font-size:14px;"&gt;최소화&lt;/span&gt;</translation>
    </message>
    <message>
        <source>疲劳度分析</source>
        <translation>피로도 분석</translation>
    </message>
    <message>
        <source>张嘴打哈欠</source>
        <translation>하품</translation>
    </message>
    <message>
        <source>闭眼打瞌睡</source>
        <translation>눈 감고 졸기</translation>
    </message>
    <message>
        <source>状态记录：</source>
        <translation>상태 기록</translation>
    </message>
    <message>
        <source>以上信息仅供参考并非医疗建议，请始终咨询医生或者其他合格专业人士</source>
        <translation>참고용 정보이며 의학적 조언이 아닙니다. 항상 의사나 다른 자격을 갖춘 전문가와 상담하세요.</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>양호</translation>
    </message>
    <message>
        <source>Energetic and alert! Keep it up.</source>
        <translation>활기차고 또렷합니다! 계속 유지하세요.</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>약간 피곤</translation>
    </message>
    <message>
        <source>You look a little tired. Please get up and move around.</source>
        <translation>조금 피곤해 보입니다. 일어나서 몸을 움직여 보세요.</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>피곤</translation>
    </message>
    <message>
        <source>You look weary. Please take a break.</source>
        <translation>지쳐 보입니다. 잠시 휴식하세요.</translation>
    </message>
    <message>
        <source>Exhausted</source>
        <translation>매우 피곤</translation>
    </message>
    <message>
        <source>You look exhausted. Please take a break and rest.</source>
        <translation>매우 지쳐 보입니다. 하던 일을 멈추고 충분히 휴식하세요.</translation>
    </message>
</context>
<context>
    <name>GradeBar</name>
    <message>
        <source>Excellent</source>
        <translation>우수</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>양호</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>미흡</translation>
    </message>
    <message>
        <source>Excellent: %1% Good: %2% Poor: %4%</source>
        <translation>우수: %1%  양호: %2%  미흡: %4%</translation>
    </message>
</context>
<context>
    <name>HistogramWgt</name>
    <message>
        <source>Average PC Time</source>
        <translation>평균 PC 사용 시간</translation>
    </message>
    <message>
        <source>%1hr</source>
        <translation>%1시간 </translation>
    </message>
    <message>
        <source>%1min</source>
        <translation>%1분</translation>
    </message>
    <message>
        <source>%1 &lt;br/&gt;Duration: %2&lt;/p&gt;</source>
        <translation>%1 &lt;br/&gt;사용 시간: %2&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>PastDayAttentionWgt</name>
    <message>
        <source>注意力报告</source>
        <translation>집중력 보고서</translation>
    </message>
    <message>
        <source>在过去一周里，你的注意力水平良好。</source>
        <translation>지난 일주일 동안 집중력이 양호했습니다.</translation>
    </message>
    <message>
        <source>过去7天</source>
        <translation>지난 7일</translation>
    </message>
    <message>
        <source> 过去30天</source>
        <translation>지난 30일</translation>
    </message>
    <message>
        <source>良好</source>
        <translation>양호</translation>
    </message>
    <message>
        <source>以上信息仅供参考并非医疗建议，请始终咨询医生或者其他合格专业人士</source>
        <translation>참고용 정보이며 의학적 조언이 아닙니다. 항상 의사나 다른 자격을 갖춘 전문가와 상담하세요.</translation>
    </message>
    <message>
        <source>week</source>
        <translation>7일</translation>
    </message>
    <message>
        <source>month</source>
        <translation>30일</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>데이터 없음</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>우수</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>양호</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>미흡</translation>
    </message>
    <message>
        <source>In the past %1, your attention level was %2. </source>
        <comment>excellent</comment>
        <translation>지난 %1 동안 집중력은 %2했습니다. </translation>
    </message>
    <message>
        <source>In the past %1, your attention level was %2. </source>
        <comment>good</comment>
        <translation>지난 %1 동안 집중력은 %2했습니다. </translation>
    </message>
    <message>
        <source>In the past %1, your attention level was %2. </source>
        <comment>poor</comment>
        <translation>지난 %1 동안 집중력이 %2했습니다. </translation>
    </message>
    <message>
        <source>excellent</source>
        <translation>우수</translation>
    </message>
    <message>
        <source>good</source>
        <translation>양호</translation>
    </message>
    <message>
        <source>poor</source>
        <translation>미흡</translation>
    </message>
    <message>
        <source>You were focused on your work or studies most of the time. </source>
        <translation>대부분의 시간 동안 업무나 공부에 집중했습니다. </translation>
    </message>
    <message>
        <source>You could stay focused on your work or studies most of the time. Keep it up. </source>
        <translation>대부분의 시간 동안 업무나 공부에 집중할 수 있었습니다. 계속 유지하세요. </translation>
    </message>
    <message>
        <source>You were unable to concentrate on your study or work most of the time. Please improve your concentration. </source>
        <translation>대부분의 시간 동안 공부나 업무에 집중하지 못했습니다. 집중력을 높여 보세요. </translation>
    </message>
    <message>
        <source>When we are focused, we can complete our tasks more quicklyand with fewer mistakes. Our productivityand quality of work increases! Train our minds to be more disciplinedand stay focused. Take breaks to rest can give us the concentration we need when we return to our task. </source>
        <translation>집중하면 일을 더 빨리, 실수 없이 끝낼 수 있고 생산성과 업무의 질이 높아집니다! 절제하며 집중을 유지하는 연습을 하세요. 휴식을 취하면 다시 일할 때 집중력이 돌아옵니다. </translation>
    </message>
</context>
<context>
    <name>PastDayDistanceWgt</name>
    <message>
        <source>坐姿距离报告</source>
        <translation>화면 거리 보고서</translation>
    </message>
    <message>
        <source>在过去一周里，你的平均观看距离为45cm。</source>
        <translation>지난 일주일 동안 평균 화면 거리는 45cm였습니다.</translation>
    </message>
    <message>
        <source>过去7天</source>
        <translation>지난 7일</translation>
    </message>
    <message>
        <source> 过去30天</source>
        <translation>지난 30일</translation>
    </message>
    <message>
        <source>良好</source>
        <translation>양호</translation>
    </message>
    <message>
        <source>以上信息仅供参考并非医疗建议，请始终咨询医生或者其他合格专业人士</source>
        <translation>참고용 정보이며 의학적 조언이 아닙니다. 항상 의사나 다른 자격을 갖춘 전문가와 상담하세요.</translation>
    </message>
    <message>
        <source>week</source>
        <translation>7일</translation>
    </message>
    <message>
        <source>month</source>
        <translation>30일</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>데이터 없음</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>우수</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>양호</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>미흡</translation>
    </message>
    <message>
        <source>%1cm</source>
        <translation>%1cm</translation>
    </message>
    <message>
        <source>In the past %1, your average viewing distance was %2. </source>
        <translation>지난 %1 동안 평균 화면 거리는 %2였습니다. </translation>
    </message>
    <message>
        <source>%1 viewing distance. Keep it up. </source>
        <comment>No Keep it up</comment>
        <translation>화면 거리가 %1합니다. 계속 유지하세요. </translation>
    </message>
    <message>
        <source>Excellent</source>
        <comment>very good</comment>
        <translation>우수</translation>
    </message>
    <message>
        <source>%1 viewing distance, please keep it up! </source>
        <comment>No Keep it up</comment>
        <translation>화면 거리가 %1합니다. 계속 유지해 주세요! </translation>
    </message>
    <message>
        <source>Good</source>
        <comment>promptStr</comment>
        <translation>양호</translation>
    </message>
    <message>
        <source>You were often %1 to the screen(&lt; %2cm). </source>
        <translation>화면에 %1 앉는 일이 많았습니다(%2cm 미만). </translation>
    </message>
    <message>
        <source>too close</source>
        <translation>너무 가까이</translation>
    </message>
    <message>
        <source>Based on ISO 9241-306:2018(E), the minimum safe viewing distance is 30cm and officially recommended viewing distance is 40cm. Sitting too close to the screen can harm your eyesight.</source>
        <translation>ISO 9241-306:2018(E)에 따르면 최소 안전 화면 거리는 30cm, 공식 권장 화면 거리는 40cm입니다. 화면에 너무 가까이 앉으면 시력이 나빠질 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>PastDayFatigueData</name>
    <message>
        <source>疲劳度报告</source>
        <translation>피로도 보고서</translation>
    </message>
    <message>
        <source>在过去一周里，你的疲劳程度良好。你大部分时间都精力充沛。</source>
        <translation>지난 일주일 동안 피로도가 양호했습니다. 대부분의 시간 동안 활기찼습니다.</translation>
    </message>
    <message>
        <source>过去7天</source>
        <translation>지난 7일</translation>
    </message>
    <message>
        <source> 过去30天</source>
        <translation>지난 30일</translation>
    </message>
    <message>
        <source>良好</source>
        <translation>양호</translation>
    </message>
    <message>
        <source>以上信息仅供参考并非医疗建议，请始终咨询医生或者其他合格专业人士</source>
        <translation>참고용 정보이며 의학적 조언이 아닙니다. 항상 의사나 다른 자격을 갖춘 전문가와 상담하세요.</translation>
    </message>
    <message>
        <source>week</source>
        <translation>7일</translation>
    </message>
    <message>
        <source>month</source>
        <translation>30일</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>데이터 없음</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>양호</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>약간 피곤</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>피곤</translation>
    </message>
    <message>
        <source>Exhausted</source>
        <translation>매우 피곤</translation>
    </message>
    <message>
        <source>Mild Fatigue</source>
        <translation>약간 피곤</translation>
    </message>
    <message>
        <source>Moderate Fatigue</source>
        <translation>피곤</translation>
    </message>
    <message>
        <source>Severe Fatigue</source>
        <translation>매우 피곤</translation>
    </message>
    <message>
        <source>Good</source>
        <comment>Upper</comment>
        <translation>양호</translation>
    </message>
    <message>
        <source>Fair</source>
        <comment>Upper</comment>
        <translation>약간 피곤</translation>
    </message>
    <message>
        <source>Poor</source>
        <comment>Upper</comment>
        <translation>피곤</translation>
    </message>
    <message>
        <source>Exhausted</source>
        <comment>Upper</comment>
        <translation>매우 피곤</translation>
    </message>
    <message>
        <source>good</source>
        <comment>Lower</comment>
        <translation>양호</translation>
    </message>
    <message>
        <source>fair</source>
        <comment>Lower</comment>
        <translation>약간 피곤</translation>
    </message>
    <message>
        <source>poor</source>
        <comment>Lower</comment>
        <translation>피곤</translation>
    </message>
    <message>
        <source>exhausted</source>
        <comment>Lower</comment>
        <translation>매우 피곤</translation>
    </message>
    <message>
        <source>You are energetic most of the time. </source>
        <translation>대부분의 시간 동안 활기찼습니다. </translation>
    </message>
    <message>
        <source>Please remember to take breaks, especially during %1. </source>
        <comment>fair</comment>
        <translation>특히 %1에는 잊지 말고 휴식을 취하세요. </translation>
    </message>
    <message>
        <source>Please remember to move around and refresh your mind, especially during %1. </source>
        <translation>특히 %1에는 몸을 움직여 기분을 전환하세요. </translation>
    </message>
    <message>
        <source>Please remember to take breaks, especially during %1. </source>
        <comment>exhausted</comment>
        <translation>특히 %1에는 반드시 휴식을 취하세요. </translation>
    </message>
    <message>
        <source>In the past %1, your fatigue level was %2. %3</source>
        <translation>지난 %1 동안 피로도는 ‘%2’ 단계였습니다. %3</translation>
    </message>
    <message>
        <source>Fatigue can be caused by lack of sleep or poor quality sleep. When we are tired, our productivity decreases. Proper rest and relaxation, as well as positive lifestyle changes can help to alleviate fatigue. </source>
        <translation>피로는 수면 부족이나 수면의 질 저하로 생길 수 있습니다. 피곤하면 생산성이 떨어집니다. 적절한 휴식과 긴장 완화, 생활 습관 개선이 피로 해소에 도움이 됩니다. </translation>
    </message>
    <message>
        <source>Please remember to take breaks. </source>
        <comment>fair</comment>
        <translation>잊지 말고 휴식을 취하세요. </translation>
    </message>
    <message>
        <source>Please remember to move around and refresh your mind. </source>
        <translation>몸을 움직여 기분을 전환하세요. </translation>
    </message>
    <message>
        <source>Please remember to take breaks. </source>
        <comment>exhausted</comment>
        <translation>반드시 휴식을 취하세요. </translation>
    </message>
    <message>
        <source>%1:00-%2:00</source>
        <comment>hour range</comment>
        <translation>%1:00-%2:00</translation>
    </message>
</context>
<context>
    <name>PastDayFatiguebar</name>
    <message>
        <source>%1: %2%</source>
        <translation>%1: %2%</translation>
    </message>
</context>
<context>
    <name>PastDayGradeBar</name>
    <message>
        <source>Poor sitting posture:%1%
sit askew:%2%
Body tilted:%3%
slouch your shoulders:%4%</source>
        <translation>나쁜 자세: %1%
고개 기울임: %2%
앞으로 숙임: %3%
어깨 기울임: %4%</translation>
    </message>
    <message>
        <source>%1: %2%</source>
        <translation>%1: %2%</translation>
    </message>
</context>
<context>
    <name>PastDayPostureWgt</name>
    <message>
        <source>健康坐姿报告</source>
        <translation>자세 보고서</translation>
    </message>
    <message>
        <source>在过去一周里，你的坐姿总体良好。</source>
        <translation>지난 일주일 동안 자세가 전반적으로 양호했습니다.</translation>
    </message>
    <message>
        <source>过去7天</source>
        <translation>지난 7일</translation>
    </message>
    <message>
        <source> 过去30天</source>
        <translation>지난 30일</translation>
    </message>
    <message>
        <source>良好</source>
        <translation>양호</translation>
    </message>
    <message>
        <source>以上信息仅供参考并非医疗建议，请始终咨询医生或者其他合格专业人士</source>
        <translation>참고용 정보이며 의학적 조언이 아닙니다. 항상 의사나 다른 자격을 갖춘 전문가와 상담하세요.</translation>
    </message>
    <message>
        <source>week</source>
        <translation>7일</translation>
    </message>
    <message>
        <source>month</source>
        <translation>30일</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>데이터 없음</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>우수</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>양호</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>미흡</translation>
    </message>
    <message>
        <source>In the past %1, you had sat up %2. %3</source>
        <translation>지난 %1 동안 주로 %2 앉아 있었습니다. %3</translation>
    </message>
    <message>
        <source>straight</source>
        <translation>바른 자세로</translation>
    </message>
    <message>
        <source>with your body slanted</source>
        <translation>몸을 앞으로 숙인 채</translation>
    </message>
    <message>
        <source>with your shoulders slouched</source>
        <translation>어깨를 기울인 채</translation>
    </message>
    <message>
        <source>with your head tilted</source>
        <translation>고개를 기울인 채</translation>
    </message>
    <message>
        <source>Your sitting posture is generally %1, Keep it up. </source>
        <comment>excellent</comment>
        <translation>자세가 전반적으로 %1합니다. 계속 유지하세요. </translation>
    </message>
    <message>
        <source>very good</source>
        <translation>우수</translation>
    </message>
    <message>
        <source>Your sitting posture is generally %1. Keep it up. </source>
        <comment>good</comment>
        <translation>자세가 전반적으로 %1합니다. 계속 유지하세요. </translation>
    </message>
    <message>
        <source>good</source>
        <translation>양호</translation>
    </message>
    <message>
        <source>Your sitting posture is generally %1. Please adjust your posture and sit up straight. </source>
        <translation>자세가 전반적으로 %1합니다. 자세를 고쳐 똑바로 앉으세요. </translation>
    </message>
    <message>
        <source>poor</source>
        <translation>미흡</translation>
    </message>
    <message>
        <source>Try to maintain your head and neck in a straight line. A good sitting position is essential to promote a healthy back and spine.</source>
        <translation>머리와 목을 일직선으로 유지하세요. 바른 자세는 건강한 등과 척추에 꼭 필요합니다.</translation>
    </message>
</context>
<context>
    <name>PastDaysWgt</name>
    <message>
        <source>PastDaysWgt</source>
        <translation>평균 PC 사용 시간</translation>
    </message>
    <message>
        <source>平均使用电脑时长</source>
        <translation>평균 PC 사용 시간</translation>
    </message>
    <message>
        <source>过去7天</source>
        <translation>지난 7일</translation>
    </message>
    <message>
        <source> 过去30天</source>
        <translation>지난 30일</translation>
    </message>
</context>
<context>
    <name>PostureDetailWgt</name>
    <message>
        <source>PostureDetailWgt</source>
        <translation>자세 분석</translation>
    </message>
    <message>
        <source>&lt;span style="font-size:14px;"&gt;最小化&lt;/span&gt;</source>
        <translation>&lt;span style="font-size:14px;"&gt;최소화&lt;/span&gt;</translation>
    </message>
    <message>
        <source>坐姿分析</source>
        <translation>자세 분석</translation>
    </message>
    <message>
        <source>优秀</source>
        <translation>우수</translation>
    </message>
    <message>
        <source>非常棒，保持良好的坐姿！</source>
        <translation>아주 좋습니다! 바른 자세를 유지하세요!</translation>
    </message>
    <message>
        <source>脊柱垂直于地面</source>
        <translation>척추를 곧게</translation>
    </message>
    <message>
        <source>双肩平行于地面</source>
        <translation>양 어깨를 수평으로</translation>
    </message>
    <message>
        <source>脖子垂直于地面</source>
        <translation>목을 곧게</translation>
    </message>
    <message>
        <source>腰背挺直</source>
        <translation>허리를 펴기</translation>
    </message>
    <message>
        <source>状态记录</source>
        <translation>상태 기록</translation>
    </message>
    <message>
        <source>以上信息仅供参考，并非医疗建议，请始终咨询医生或其他合格专业人士</source>
        <translation>참고용 정보이며 의학적 조언이 아닙니다. 항상 의사나 다른 자격을 갖춘 전문가와 상담하세요.</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>우수</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>양호</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>미흡</translation>
    </message>
    <message>
        <source>Great sitting posture! Keep it up.</source>
        <translation>자세가 아주 좋습니다! 계속 유지하세요.</translation>
    </message>
    <message>
        <source>Good posture with occasional body slouching or slanting. Keep it up.</source>
        <translation>자세가 좋지만 가끔 구부정하거나 기울어집니다.</translation>
    </message>
    <message>
        <source>Please adjust your posture and stand up straight.</source>
        <translation>자세를 바로잡고 허리를 곧게 펴세요.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;You perform &lt;/font&gt;&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;well.&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; Keep it up.&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;상태가 &lt;/font&gt;&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;좋습니다.&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; 계속 유지하세요.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;Keep &lt;/font&gt;&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;Distance&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; for healthy eyes&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;눈 건강을 위해 &lt;/font&gt;&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;거리&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;를 유지하세요&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;Proper posture keeps you &lt;/font&gt;&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;positive&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;바른 자세로 &lt;/font&gt;&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;활기차게&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;Close&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; your PC and look outside&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;PC를 끄고&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; 밖을 바라보세요&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;Stay focused,&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; Look at me now&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;집중하세요,&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; 화면을 바라보세요&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;Stand up and move,&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; Clear your head&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;일어나 움직이며&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; 머리를 맑게 하세요&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;Take care of yourself&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; during work and study&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;일과 공부 중에도 &lt;/font&gt;&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;몸을 챙기세요&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>RealTimeStatusWgt</name>
    <message>
        <source>RealTimeStatusWgt</source>
        <translation>실시간 상태</translation>
    </message>
    <message>
        <source>您的状态   良好   请继续保持哦～</source>
        <translation>상태가 좋습니다. 계속 유지하세요!</translation>
    </message>
    <message>
        <source>健康距离</source>
        <translation>화면 거리</translation>
    </message>
    <message>
        <source>良好</source>
        <translation>양호</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>电脑使用时长</source>
        <translation>PC 사용 시간</translation>
    </message>
    <message>
        <source>timeProgress</source>
        <translation>timeProgress</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>4:20</source>
        <translation>4:20</translation>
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
        <source>疲劳程度</source>
        <translation>피로도</translation>
    </message>
    <message>
        <source>轻度</source>
        <translation>약간 피곤</translation>
    </message>
    <message>
        <source>注意力</source>
        <translation>집중력</translation>
    </message>
    <message>
        <source>较差</source>
        <translation>미흡</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>우수</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>양호</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>미흡</translation>
    </message>
    <message>
        <source>Sober</source>
        <translation>양호</translation>
    </message>
    <message>
        <source>Mild</source>
        <translation>약간 피곤</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>피곤</translation>
    </message>
    <message>
        <source>Severe</source>
        <translation>매우 피곤</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>우수</translation>
    </message>
    <message>
        <source>Well</source>
        <translation>양호</translation>
    </message>
    <message>
        <source>Slack</source>
        <translation>미흡</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;Torvex Senzo is &lt;/font&gt;&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;taking care&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; of your health.&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;Torvex Senzo가 &lt;/font&gt;&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;건강을&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; 지키고 있습니다.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;Curava &lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;disabled&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;Torvex Senzo &lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;사용 중지됨&lt;/font&gt;</translation>
    </message>
    <message>
        <source>hr</source>
        <translation>시간</translation>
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
</context>
<context>
    <name>NoPeopleWgt</name>
    <message>
        <source>NoPeopleWgt</source>
        <translation>사람이 감지되지 않음</translation>
    </message>
    <message>
        <source>屏幕前未识别到人，请检查摄像头状态</source>
        <translation>화면 앞에서 사람이 인식되지 않습니다. 카메라 상태를 확인하세요.</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>进入实时引导</source>
        <translation>실시간 가이드 열기</translation>
    </message>
</context>
<context>
    <name>RealTimeGuide</name>
    <message>
        <source>RealTimeGuide</source>
        <translation>실시간 가이드</translation>
    </message>
    <message>
        <source>实时引导</source>
        <translation>실시간 가이드</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>请确认</source>
        <translation>확인해 주세요</translation>
    </message>
    <message>
        <source>摄像头未被禁用</source>
        <translation>카메라 사용 가능</translation>
    </message>
    <message>
        <source>摄像头未被遮挡</source>
        <translation>렌즈 가리지 않음</translation>
    </message>
    <message>
        <source>环境光线充足</source>
        <translation>충분한 조명</translation>
    </message>
    <message>
        <source>我已确认</source>
        <translation>확인했습니다</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&apos;line-height:37px&apos;&gt;Adjust the screen and place it across from you.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&apos;line-height:37px&apos;&gt;화면을 조정해 정면을 향하게 하세요.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Adjusted</source>
        <translation>조정했습니다</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&apos;line-height:37px&apos;&gt;Please move to the left to place your face in the center of the circle.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&apos;line-height:37px&apos;&gt;왼쪽으로 이동해 얼굴을 원 가운데에 맞추세요.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>No face detected</source>
        <translation>얼굴이 감지되지 않음</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&apos;line-height:37px&apos;&gt;Please move to the right to place your face in the center of the circle.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&apos;line-height:37px&apos;&gt;오른쪽으로 이동해 얼굴을 원 가운데에 맞추세요.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style = &apos;line-height:37px&apos;&gt;Face detected.Curava is now enabled.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style = &apos;line-height:37px&apos;&gt;얼굴이 감지되었습니다. Torvex Senzo가 켜졌습니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&apos;line-height:37px&apos;&gt;Adjust your position to place your face in the center of the circle.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&apos;line-height:37px&apos;&gt;위치를 조정해 얼굴을 원 가운데에 맞추세요.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
</TS>
